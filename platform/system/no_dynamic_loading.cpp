// A fully static program (qm_lean_program in cmake/qm_helpers.cmake) loads no shared library: a
// library built for the system's C library would run beside a second copy of it. Every dlopen
// comes here (the linker's --wrap=dlopen) and fails, as for a library that is not there: SQLite's
// extension loading, which nothing asks for, and the window kit's loading of its Qt library, which
// then shows boxes through the program qm-message-box (platform/window/box_program.h).
extern "C" void* __wrap_dlopen(const char* /*file*/, int /*mode*/) { return nullptr; }

// A fully static program (qm_lean_program in cmake/qm_helpers.cmake) loads no shared library:
// the C library's loader would have to be the one it was linked with. SQLite's file layer can
// load extensions, which no program here asks for; its calls of dlopen come here (the linker's
// --wrap=dlopen) and fail, so the C library's loader is not linked in.
extern "C" void* __wrap_dlopen(const char* /*file*/, int /*mode*/) { return nullptr; }

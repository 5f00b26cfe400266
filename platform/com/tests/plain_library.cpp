// A shared library that is no COM server: it exports a function, but none of the entry points.
extern "C" int qm_plain_library_answer() { return 42; }

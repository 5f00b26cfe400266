// A shared library that carries nothing but its version block, for the version reader's tests.
extern "C" int version_fixture_library_function() { return 7; }

// A shared library whose code the process tests locate by address.
extern "C" int process_test_module_function() { return 42; }

// A program that carries nothing but its version block, for the version reader's tests.
int main() { return 0; }

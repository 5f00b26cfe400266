#pragma once
// The description of the error a handler is dealing with, as the program's messages show it: a
// run-time error's own text, the database's message, or for a failed conversion "Type mismatch"
// and "Overflow", whichever layer raised it.
#include <string>

namespace shapegen {

// Only inside a catch block: describes the exception being handled.
std::wstring DescribeCurrentError();

}  // namespace shapegen

#pragma once
// Teaches expat the single-byte code pages it does not know itself.
#include <expat.h>

namespace platform::xml::details {

// expat's unknown-encoding handler: fills `info` with the byte table of "windows-1252" (also
// spelt "cp1252") or of the ANSI code page of platform/text when the document names it and it is
// a single-byte code page. Any other name is refused, which expat reports as an unknown encoding.
int XMLCALL single_byte_encoding(void* unused, const XML_Char* name, XML_Encoding* info);

}  // namespace platform::xml::details

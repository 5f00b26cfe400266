#pragma once
// Values of a document's machine setup by numeric parameter identifier, as the tool-list file's
// header names them in the configuration (ToolListsIdent=328 ...):
//   155        the NC program number (lathe: of program entry `index`)       whole number
//   328        the document's name                                         text
//   462        the NC program name (lathe: of program entry `index`)         text
//   1561-1580  CustomSetting1-20 of the setup                               real number
//   1591-1600  CustomSettingStr1-10 of the setup                            text
//   2505-2507  MachineOriginX/Y/Z of the setup's CustomMachineDefinition    real number
//   380        0                                                            whole number
//   381, 382, 385, 726, 1453  0                                             real number
//   any other  the document's name                                          text
// The setup is the milling-machine setup for setup kind 1 and the lathe setup for kind 2; the
// names above are read from it by name, as the host offers them late-bound.
#include "host/interfaces/document.h"
#include "platform/com/variant.h"

namespace addin {

namespace global {
// The kind of the identifier's value, as custom properties type theirs: host::property_long,
// property_double or property_text (3, 5, 8).
long ParameterType(long parameter_id);
}  // namespace global

// The identifier's value as VT_I4, VT_R8 or VT_BSTR. A document of another setup kind gives an
// empty value and reads nothing. A value that cannot be read (a member the setup lacks, a program
// entry that does not exist, a value of the wrong kind) shows "Error in GetMachineSetupParameter"
// and gives an empty value; nothing is raised.
platform::_variant_t GetMachineSetupParameter(const host::com_ptr<host::IDocument>& document, long parameter_id,
                                              const platform::_variant_t& index);

}  // namespace addin

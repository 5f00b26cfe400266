// The knowledge-base services are not part of this build yet: tools keep the cutter material the
// host gives them and join no cutting-tool group.
#include "addin/knowledge/kbm.h"

namespace qmaddin::kbm {

std::wstring GetCutterMaterialId(const std::wstring&) { return {}; }
void AddToolToCuttingToolGroup(const com_ptr<host::ITool>&, const std::wstring&) {}

}  // namespace qmaddin::kbm

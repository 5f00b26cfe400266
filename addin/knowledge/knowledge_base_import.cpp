// The cutting-data import is not part of this build yet: the knowledge base stays as it is.
#include "addin/knowledge/knowledge_base_import.h"

namespace qmaddin {

void ImportKnowledgeBase(module_state&) {}

}  // namespace qmaddin

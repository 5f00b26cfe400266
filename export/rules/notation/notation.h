#pragma once
// The notation in which the export field rules are written: one C++ expression per rule, typed as
// the rule tables type them. See nodes.h (operations and choice), leaves.h (columns, fields,
// variables, constants), functions.h and messages.h.
#include "export/rules/notation/functions.h"
#include "export/rules/notation/leaves.h"
#include "export/rules/notation/messages.h"
#include "export/rules/notation/nodes.h"

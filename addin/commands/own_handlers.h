#pragma once
// The add-in's own handlers, which the add-in library gives the add-in object it creates for the
// host: each command and event goes to the module that does its work.
#include <memory>

#include "addin/connect/addin_handlers.h"

namespace addin {

std::unique_ptr<addin_handlers> make_addin_handlers();

}  // namespace addin

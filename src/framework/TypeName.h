#pragma once

#include <string>
#include <typeinfo>

namespace Pellorin {

/// A type's name as the source spells it, namespaces included.
std::string TypeName(const std::type_info& type);

}  // namespace Pellorin

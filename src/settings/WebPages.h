#pragma once

#include <string>

namespace glyphora {

/// Opens a page in the system browser. A build may leave an address empty; a diagnostic line then says so.
void openPage(const std::string& address);

}  // namespace glyphora

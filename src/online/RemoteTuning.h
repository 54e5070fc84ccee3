#pragma once

#include <optional>
#include <string>

// The servers' changes to the advertising settings and the coin rewards, asked for after every login. They
// last for the run. A value of the wrong shape is skipped with a diagnostic line, and the others still apply.
namespace glyphora {

void requestADSInfo();
void responseADSInfo(const std::optional<std::string>& reply);

void requestCoinInfo();
void responseCoinInfo(const std::optional<std::string>& reply);

}  // namespace glyphora

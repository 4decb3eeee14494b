// varnok --headless --stage ID [--seed N]: builds the stage run of a stage row and walks it march by
// march with no battles, printing every building as it is prepared.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

namespace Varnok::App {

// 0 when the stage was built and walked; 1 (after a message on err) when the stage row is missing
// or the stage cannot be built.
int RunStageCommand(int32_t stageId, std::optional<int32_t> seed, std::FILE* out, std::FILE* err);

}  // namespace Varnok::App

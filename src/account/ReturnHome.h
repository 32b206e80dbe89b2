#pragma once

namespace umbrine {

/// Silences everything and replaces the running scene with the home scene.
void ReturnHome();

}  // namespace umbrine

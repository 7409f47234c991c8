#include "core/window_port.h"

namespace korvante {

WindowPort* Window = nullptr;

}  // namespace korvante

#pragma once
// The tutorial window, built once under the application-wide object (it lives for the whole run).
namespace engine {
class Transform;
}

namespace duo {

class Ctrl_Tutorial;

Ctrl_Tutorial& BuildTutorialWindow(engine::Transform& parent);

}  // namespace duo

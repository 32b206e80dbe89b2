/*
 * Keeps one process-wide pointer to the application constructed last, until that object is
 * destroyed.
 */
#include "engine/core/Application.h"

namespace umbrine {

namespace {
Application* instance = nullptr;
}

Application* Application::getInstance() { return instance; }

Application::Application() { instance = this; }

Application::~Application() {
    if (instance == this) instance = nullptr;
}

}  // namespace umbrine

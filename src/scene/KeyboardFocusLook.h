#pragma once

namespace wordfill {

class GameObject;
class KeyboardPlay;
class Scene;
class gamecontroller;

// Keyboard play on the controller's object, with the looks of its focus: an amber ring with a dark
// edge for a tile or square, and the same as a frame around a button on a canvas above every
// other. Both are hidden until a focus key is pressed.
KeyboardPlay& BuildKeyboardFocus(Scene& scene, GameObject& controllerObject, gamecontroller& controller);

}  // namespace wordfill

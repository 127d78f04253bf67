#pragma once

// The engine's classes by name alone, for headers that only point at them.
inline namespace engine {

class Animator;
class Button;
class CanvasGroup;
class Component;
class Engine;
class Graphic;
class Image;
class Layout;
class MeshGraphic;
class Node;
class PagedView;
class ParticleEffect;
class PointerHandler;
class Renderer;
class ScrollView;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
class Tween;

}  // namespace engine

// Anchor translation unit: the static library needs at least one object of its own;
// the compiled-in pictures come from the resource objects that CMake attaches to it.
namespace hourwise { int resourcesLinked = 0; }

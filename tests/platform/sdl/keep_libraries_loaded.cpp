// Preloaded into the game for the leak-checked windowed run: shared libraries are never
// unloaded, so memory that the GL driver still refers to from its own globals at exit is
// seen as reachable instead of being reported as lost when the driver is unmapped.
extern "C" int dlclose(void*) {
    return 0;
}

#include <cstdio>

int main() {
    std::fputs("veltrimar: the window is not built yet.\n", stderr);
    return 1;
}

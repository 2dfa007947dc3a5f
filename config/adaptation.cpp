/*
 * Holds the program's one Adaptation, created on first call and kept until exit.
 */
#include "config/adaptation.hpp"

namespace corvan {

Adaptation& theAdaptation() {
    static Adaptation adaptation;
    return adaptation;
}

}  // namespace corvan

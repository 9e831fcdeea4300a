#pragma once

#include <QColor>

#include "Sketch.h"

// The animals that the emoji font lacks, or draws too like another kind. Related
// animals differ in pose as well as in colour, so that none passes for a pair.
namespace quarnell::tools::animals {

inline constexpr QColor kInk(28, 24, 26);
inline constexpr QColor kWhite(250, 248, 244);

// AnimalsBirds.cpp
void Cardinal(Sketch& s);
void Crow(Sketch& s);
void Ostrich(Sketch& s);
void Puffin(Sketch& s);
void FlyingDuck(Sketch& s);

// AnimalsHoofed.cpp
void GrazingHorse(Sketch& s);
void WalkingHorse(Sketch& s);
void GreyDonkey(Sketch& s);
void TanDonkey(Sketch& s);
void TwoHumpedCamel(Sketch& s);

// AnimalsPets.cpp
void SeatedDog(Sketch& s);
void StBernard(Sketch& s);
void Terrier(Sketch& s);
void Boxer(Sketch& s);
void LyingCat(Sketch& s);
void SiameseCat(Sketch& s);

// AnimalsScaly.cpp
void LeapingFish(Sketch& s);
void CrestedDinosaur(Sketch& s);

}  // namespace quarnell::tools::animals

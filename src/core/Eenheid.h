#pragma once
// The length unit as the lengths of posts, meshes and prints are divided by it.

namespace modKnikkaarten {

// A unit of 0 counts as millimetres, so that nothing divides by it.
int Lengtedeler(int eenheid);

} // namespace modKnikkaarten

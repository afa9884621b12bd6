#pragma once
namespace kk {
// Registers every screen and start-up service of the subsystems with the core.
void RegistreerSchermen();
}

#pragma once
namespace kk::schema {
// Registers this folder's screens and services with the core's registry.
void Registreer();
}

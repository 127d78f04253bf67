/*
 * Lower-cases the package id anew on each call, then searches it.
 */
#include "framework/Edition.h"

#include "framework/Utilities.h"
#include "platform/Platform.h"

bool IsKillerEdition() {
    return Pellorin::Utilities::ToLower(Machine().packageId).find("killer") != std::string::npos;
}

#pragma once

/// Whether the package id holds "killer", in any letter case.
bool IsKillerEdition();

#pragma once

// Registers "RequestPelanggan" and "ViewRequestPelanggan".
void registerRequestWindows();

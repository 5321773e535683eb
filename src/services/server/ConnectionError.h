#pragma once

/// Opens the message box that tells the player that the device is offline.
void ShowConnectionError();

// Putting a downloaded cloud save in place of the local game.
#pragma once

#include <functional>
#include <string>

#include "client/TransferCode.h"

namespace Varnok::Client {

// A downloaded cloud save (the reply's data, {"savedata": Base64 of a save text}): checked whole
// first, then put in place only after the player confirms, the local save kept as a backup
// (".cloud-backup") first and the device's account kept. onReplaced runs once it is in place.
void LoadCloudSave(const std::string& data, std::function<void()> onReplaced);
// The same for a save brought with a transfer code: on the player's confirmation the code's account
// moves to this device first; only when the service agrees is the save put in place, under that
// account. A refusal changes nothing.
void LoadCloudSave(const std::string& data, std::function<void()> onReplaced, const TransferCode& moving);

}  // namespace Varnok::Client

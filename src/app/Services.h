// Start-up of the seams (docs/seams.md): every service is registered here, once, before a command
// runs, and stays registered for the whole run.
#pragma once

namespace Varnok::App {

// The model's seams: every service the player data and the world serve.
void RegisterServices();
// The client's seams, for the commands that run the client: what the client asks of the player
// data and what the model asks of the client.
void RegisterClientServices();

}  // namespace Varnok::App

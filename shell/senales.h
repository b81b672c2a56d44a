#pragma once
// Signals before the event loop runs. Until a front end takes them over, SIGINT, SIGTERM
// and SIGHUP end the program at once: start-up has learned nothing yet, so nothing is
// saved, and whatever was loaded is left as it was. The dictionary file, once this
// process holds the data directory, is removed on the way out; a temporary file of a
// write cut short is left for the next start to clear (limpiaTemporales).
#include <string>

namespace zuk {

// Installs the start-up handlers. Call it first thing in main.
void protegeArranque();

// From now on the dictionary file at ruta belongs to this process, which removes it if a
// signal ends the start-up. REQUIRES: the data directory is held (reservaDirectorio).
void dicDelArranque(const std::string& ruta);

}  // namespace zuk

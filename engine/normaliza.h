#pragma once
// The one normalisation of the whole system, on Windows-1252 bytes: A-Z become a-z and
// the small acute vowels lose their accent. Nothing else changes, so capital accented
// letters and the ñ stay as written.
#include <string>
#include <string_view>

namespace zuk {

std::string normaliza(std::string_view texto);

// normaliza applied in place.
void normalizaEn(std::string& texto);

}  // namespace zuk

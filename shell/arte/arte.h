#pragma once
// Where the program's pictures live: data/arte/NAME.svg, compiled in as ":/arte/NAME.svg".
#include <QString>

namespace zuk {

// The resource path of the picture NAME ("logo" -> ":/arte/logo.svg").
QString rutaArte(const QString& nombre);

}  // namespace zuk

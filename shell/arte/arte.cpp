#include "shell/arte/arte.h"

namespace zuk {

QString rutaArte(const QString& nombre) {
  return QStringLiteral(":/arte/") + nombre + QStringLiteral(".svg");
}

}  // namespace zuk

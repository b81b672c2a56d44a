// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/red/biblioteca_curl.h"

#include <dlfcn.h>

#include "shell/simbolo.h"

namespace zuk {
namespace {

// The soname of libcurl's ABI 4, the one curl.h describes.
const BibliotecaCurl* abre() {
  // RTLD_NOW makes a library with unresolved functions fail here, not in the middle of a mail
  // operation; RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded later.
  void* b = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!b) return nullptr;
  // Static, because the pointer returned outlives this call.
  static BibliotecaCurl c{};
  // The chain stops at the first function not found, leaving the later pointers null.
  const bool completa =
      resuelve(b, "curl_global_init", c.global_init) &&
      resuelve(b, "curl_global_cleanup", c.global_cleanup) &&
      resuelve(b, "curl_easy_init", c.easy_init) &&
      resuelve(b, "curl_easy_cleanup", c.easy_cleanup) &&
      resuelve(b, "curl_easy_setopt", c.easy_setopt) &&
      resuelve(b, "curl_easy_perform", c.easy_perform) && resuelve(b, "curl_url", c.url) &&
      resuelve(b, "curl_url_cleanup", c.url_cleanup) && resuelve(b, "curl_url_set", c.url_set) &&
      resuelve(b, "curl_slist_append", c.slist_append) &&
      resuelve(b, "curl_slist_free_all", c.slist_free_all) &&
      resuelve(b, "curl_mime_init", c.mime_init) && resuelve(b, "curl_mime_free", c.mime_free) &&
      resuelve(b, "curl_mime_addpart", c.mime_addpart) &&
      resuelve(b, "curl_mime_data", c.mime_data) && resuelve(b, "curl_mime_type", c.mime_type) &&
      resuelve(b, "curl_mime_filename", c.mime_filename) &&
      resuelve(b, "curl_mime_encoder", c.mime_encoder);
  // A partly filled table is not handed out, so callers test this one pointer and no member.
  return completa ? &c : nullptr;
}

}  // namespace

// A failure is kept as well: after a first nullptr, later calls return nullptr without trying
// again.
const BibliotecaCurl* bibliotecaCurl() {
  // Never closed: the TLS library under it keeps thread-local state to the end.
  static const BibliotecaCurl* const curl = abre();
  return curl;
}

}  // namespace zuk

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libcurl, opened with the first mail operation rather than at start: it brings TLS,
// Kerberos, LDAP and SSH libraries with it, which a session that never reads or sends
// mail would load for nothing. The functions the mail operations call, typed as curl.h
// declares them.
#include <curl/curl.h>

namespace zuk {

struct BibliotecaCurl {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_global_cleanup) global_cleanup;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_url) url;
  decltype(&::curl_url_cleanup) url_cleanup;
  decltype(&::curl_url_set) url_set;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_mime_init) mime_init;
  decltype(&::curl_mime_free) mime_free;
  decltype(&::curl_mime_addpart) mime_addpart;
  decltype(&::curl_mime_data) mime_data;
  decltype(&::curl_mime_type) mime_type;
  decltype(&::curl_mime_filename) mime_filename;
  decltype(&::curl_mime_encoder) mime_encoder;
};

// Opened once, from any thread, and kept to the end of the process; nullptr when
// libcurl cannot be opened or lacks one of the functions.
const BibliotecaCurl* bibliotecaCurl();

}  // namespace zuk

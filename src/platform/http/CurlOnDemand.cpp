// libcurl's functions the download worker calls, loaded with the library at the first download (see
// OnDemandLibrary.h): libcurl brings some thirty libraries (TLS, its protocols), which a run that
// downloads nothing never loads. Without the library every download fails with the reason.
#include "platform/os/OnDemandLibrary.h"

#include <curl/curl.h>

#include <cstdarg>

namespace {

OnDemandLibrary& Curl() {
  static OnDemandLibrary library("libcurl.so.4", "libcurl (downloads)");
  return library;
}

// The option's one argument, a long, a pointer or a curl_off_t: each is passed as one 64-bit word
// where the game is built (LP64), so it is handed on as it came.
void* OptionArgument(va_list arguments) { return va_arg(arguments, void*); }

}  // namespace

#define AR_CURL_FORWARD(name, fallback, ...) \
  OnDemandLibrary::Forward<&name>(Curl(), #name, fallback __VA_OPT__(, ) __VA_ARGS__)

static_assert(sizeof(long) == sizeof(void*) && sizeof(curl_off_t) == sizeof(void*),
              "an option's argument is handed on as one pointer-sized word");

extern "C" {

CURLcode curl_global_init(long flags) { return AR_CURL_FORWARD(curl_global_init, CURLE_FAILED_INIT, flags); }
// Nothing to clean up in a library that was never loaded.
void curl_global_cleanup(void) {
  if (Curl().Loaded()) AR_CURL_FORWARD(curl_global_cleanup, 0);
}
CURL* curl_easy_init(void) { return AR_CURL_FORWARD(curl_easy_init, nullptr); }
void curl_easy_cleanup(CURL* easy) { AR_CURL_FORWARD(curl_easy_cleanup, 0, easy); }
const char* curl_easy_strerror(CURLcode code) {
  const char* text = AR_CURL_FORWARD(curl_easy_strerror, nullptr, code);
  return text ? text : "libcurl could not be loaded";
}

// Named in brackets: curl's header makes both names type-checking macros.
CURLcode(curl_easy_setopt)(CURL* easy, CURLoption option, ...) {
  va_list arguments;
  va_start(arguments, option);
  void* argument = OptionArgument(arguments);
  va_end(arguments);
  const auto real = OnDemandLibrary::Real<&curl_easy_setopt>(Curl(), "curl_easy_setopt");
  return real ? real(easy, option, argument) : CURLE_FAILED_INIT;
}
CURLcode(curl_easy_getinfo)(CURL* easy, CURLINFO info, ...) {
  va_list arguments;
  va_start(arguments, info);
  void* argument = OptionArgument(arguments);
  va_end(arguments);
  const auto real = OnDemandLibrary::Real<&curl_easy_getinfo>(Curl(), "curl_easy_getinfo");
  return real ? real(easy, info, argument) : CURLE_FAILED_INIT;
}

CURLM* curl_multi_init(void) { return AR_CURL_FORWARD(curl_multi_init, nullptr); }
CURLMcode curl_multi_cleanup(CURLM* multi) { return AR_CURL_FORWARD(curl_multi_cleanup, CURLM_BAD_HANDLE, multi); }
CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
  return AR_CURL_FORWARD(curl_multi_add_handle, CURLM_BAD_HANDLE, multi, easy);
}
CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
  return AR_CURL_FORWARD(curl_multi_remove_handle, CURLM_BAD_HANDLE, multi, easy);
}
CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  return AR_CURL_FORWARD(curl_multi_perform, CURLM_BAD_HANDLE, multi, running);
}
CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd* extra, unsigned int extraCount, int timeoutMs, int* count) {
  return AR_CURL_FORWARD(curl_multi_poll, CURLM_BAD_HANDLE, multi, extra, extraCount, timeoutMs, count);
}
CURLMcode curl_multi_wakeup(CURLM* multi) { return AR_CURL_FORWARD(curl_multi_wakeup, CURLM_BAD_HANDLE, multi); }
CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  return AR_CURL_FORWARD(curl_multi_info_read, nullptr, multi, left);
}

}  // extern "C"

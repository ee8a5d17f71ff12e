#pragma once

namespace Engine {

// Starts libcurl for the process (curl_global_init) the first time it is called; every
// user of libcurl calls it before its first handle. Safe from any thread. When libcurl
// cannot start, a log line says why (and the users' handles then fail to open).
void UseCurl();

}  // namespace Engine

#pragma once

#include "protocol/news.h"

namespace tessarune {

class Json;

/// Puts news into words. The results are markup, in which everything that came with the news is escaped.
namespace NoticeUtil {

/// Empty when the notice lacks its content, or names a row that the tables lack.
std::string parseToStr(protocol::NoticeType type, const Json& content);
std::string parseEventMsg(const Json& event);

} // namespace NoticeUtil

} // namespace tessarune

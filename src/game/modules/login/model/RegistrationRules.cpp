/*
 * Checks the texts of a registration in a fixed order and stops at the first rule broken, so the
 * player gets one tip at a time.
 */
#include "game/modules/login/model/RegistrationRules.h"

#include "game/global/common/Lang.h"
#include "platform/formats/Utf8.h"

namespace tessarune {

namespace {

constexpr std::size_t MIN_NAME_LENGTH = 4;
constexpr std::size_t MIN_PASSWORD_LENGTH = 6;
constexpr std::size_t MAX_LENGTH = 20;
constexpr char ALLOWED[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@.";

bool isAllowed(const std::string& text)
{
    // Once only these ASCII characters are present, bytes and characters count the same, so 20
    // bytes are 20 characters.
    return text.size() <= MAX_LENGTH && text.find_first_not_of(ALLOWED) == std::string::npos;
}

} // namespace

// With the name "abc" and "123456" typed twice, the two password checks pass, then 3 is below 4
// and the name-length tip comes back.
std::optional<std::string> registrationFault(const std::string& name, const std::string& password,
                                             const std::string& repeated)
{
    if (password.empty())
        return "新设密码不能为空";
    if (repeated != password)
        return Lang::jj("liang_ci_shu_ru_bu_tong");
    if (utf8::length(name) < MIN_NAME_LENGTH || utf8::length(name) > MAX_LENGTH)
        return Lang::jj("name_chang_du_4-20");
    if (utf8::length(password) < MIN_PASSWORD_LENGTH)
        return Lang::jj("mima_zhi_shao_6_wei");
    if (!isAllowed(name) || !isAllowed(password))
        return "用户名含有非法符号，符号只能是:@ . _";
    return std::nullopt;
}

} // namespace tessarune

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarune {

/// The interface texts by key, from content/documents/language.xml. A text may hold markup.
class Lang {
public:
    /// Between a thing and its count.
    static constexpr char CHA[] = "×";
    static constexpr char JIAN_TOU[] = "→";

    /// Reads the built-in document.
    static void install();
    /// Sets a key's text, replacing any.
    static void append(std::string key, std::string text);

    /// The key's text. An unknown key is noted as a miss and reads as empty.
    static std::string jj(std::string_view key);
    /// Quiet: none for an unknown key.
    static std::optional<std::string> find(std::string_view key);

    static std::string YUAN_BAO() { return jj("YUAN_BAO"); }
    static std::string SLIVER() { return jj("SLIVER"); }
    static std::string EXP() { return jj("EXP"); }
    static std::string GET() { return jj("GET"); }
    static std::string CONSUME() { return jj("CONSUME"); }
    static std::string GREEN_HUN() { return jj("green_hun"); }
    static std::string BLUE_HUN() { return jj("blue_hun"); }
    static std::string PURPLE_HUN() { return jj("purple_hun"); }
    static std::string ORANGE_HUN() { return jj("orange_hun"); }
    static std::string LING_QI() { return jj("lingqi"); }
    static std::string CARD() { return jj("CARD"); }
    static std::string DE() { return jj("de"); }
    static std::string xuan_shang_ling() { return jj("xuan_shang_ling"); }
    static std::string CHOU_MA() { return jj("CHOU_MA"); }
    static std::string JI_FEN() { return jj("JI_FEN"); }
    static std::string JI() { return jj("ji"); }
    static std::string CAN_JUAN() { return jj("CAN_JUAN"); }
    static std::string TI_LI() { return jj("TI_LI"); }
    static std::string REWARD() { return jj("REWARD"); }
    static std::string yuanbao_not_enough() { return jj("yuanbao_not_enough"); }
    static std::string not_enough() { return jj("not_enough"); }
    static std::string DI() { return jj("di"); }
    static std::string MING() { return jj("ming"); }
    static std::string SHENG_JI() { return jj("sheng_ji"); }
    static std::string DAO() { return jj("dao"); }
    static std::string ZI_1() { return jj("num_1"); }
    static std::string ZI_2() { return jj("num_2"); }
    static std::string ZI_3() { return jj("num_3"); }
    static std::string ZI_4() { return jj("num_4"); }
    static std::string ZI_5() { return jj("num_5"); }
    /// Reputation; unlike the others it has no key.
    static std::string XIU_WEI() { return "声望"; }
};

} // namespace tessarune

/*
 * Fills a row's "m_" fields with localized texts, matched by table key and by the field name
 * without its prefix.
 */
#include "serialization/protocol.hpp"
#include "tables/utils.hpp"

namespace TBL {

void Utils::ConvertLanguage(const std::string& table, const Vorel::Protocol& protocol,
                            const std::vector<TextField>& fields, LangDataList* langData) {
    if (!langData) {
        return;
    }
    const std::string key = table + "_" + protocol.repository_id();
    for (const TextField& field : fields) {
        if (field.name.compare(0, 2, "m_") != 0) {
            continue;
        }
        const std::string column = field.name.substr(2);
        for (LangData& data : langData->dataList) {
            if (data.TableName == key && data.Column == column &&
                data.index < static_cast<int32_t>(data.CtxList.size())) {
                *field.value = data.CtxList[static_cast<size_t>(data.index)];
                // The position is kept in the caller's list, so successive calls hand out
                // successive texts: CtxList[0] first, CtxList[1] next.
                ++data.index;
            }
        }
    }
}

}  // namespace TBL

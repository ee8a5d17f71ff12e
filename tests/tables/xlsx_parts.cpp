/*
 * Builds small xlsx files in memory for the reader tests. OneSheetParts writes the parts that lead
 * a reader from the package root to the workbook and on to its sheet, and a test may change that
 * map before ZipParts packs it with libzip. Failures while packing are thrown as runtime_error
 * after the libzip handles are released.
 */
#include "tests/tables/xlsx_parts.hpp"

#include <zip.h>

#include <stdexcept>

namespace TBL::Testing {

XlsxParts OneSheetParts(const std::string& sheetName, const std::string& sheetXml) {
    const std::string relationships =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The sheet name and XML are inserted unescaped, so a name with & or a quote must already be
    // escaped. The two rId1 belong to different relationship parts and don't clash.
    return {
        {"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + relationships +
                            "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns:r=\"" + relationships + "\"><sheets><sheet name=\"" +
                                sheetName + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + relationships +
             "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheetXml},
    };
}

std::string ZipParts(const XlsxParts& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Closing or discarding the writer gives up one reference to the source; this extra one keeps
    // the finished bytes readable afterwards.
    zip_source_keep(archive);
    zip_t* writer = zip_open_from_source(archive, ZIP_TRUNCATE, &error);
    if (!writer) {
        zip_source_free(archive);
        throw std::runtime_error("cannot start a zip archive in memory");
    }
    for (const auto& [name, content] : parts) {
        // The last argument 0 leaves the content with its owner, so the strings in `parts` must
        // live until zip_close has compressed them.
        zip_source_t* part = zip_source_buffer(writer, content.data(), content.size(), 0);
        if (!part || zip_file_add(writer, name.c_str(), part, ZIP_FL_OVERWRITE) < 0) {
            // zip_file_add takes over the part only on success, so after a failure it is still
            // ours to free.
            zip_source_free(part);
            zip_discard(writer);
            zip_source_free(archive);
            throw std::runtime_error("cannot add " + name + " to the zip archive");
        }
    }
    if (zip_close(writer) != 0) {
        zip_discard(writer);
        zip_source_free(archive);
        throw std::runtime_error("cannot finish the zip archive in memory");
    }
    std::string bytes;
    if (zip_source_open(archive) == 0) {
        // Seeking to the end and asking for the position gives the size, and seeking back is
        // needed before reading.
        zip_source_seek(archive, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(zip_source_tell(archive)));
        zip_source_seek(archive, 0, SEEK_SET);
        zip_source_read(archive, bytes.data(), bytes.size());
        zip_source_close(archive);
    }
    zip_source_free(archive);
    return bytes;
}

}  // namespace TBL::Testing

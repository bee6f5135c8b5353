# Script: writes OUTPUT, a C++ source that holds the text of every file in LIST_FILE by its path below ROOT.
file(STRINGS ${LIST_FILE} paths)
set(entries "")
foreach(path IN LISTS paths)
    file(READ ${ROOT}/${path} text)
    string(APPEND entries "        {\"${path}\", R\"embedded(${text})embedded\"sv},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"art/files.h\"

using namespace std::string_view_literals;

std::span<const zingaroo::art::File> zingaroo::art::embeddedFiles() {
    static constexpr File files[] = {
${entries}    };
    return files;
}
")

// Every fixed text the launcher shows: console lines, error texts, option help.
// The words are the product's own and must stay byte for byte as they are.
#pragma once
#include <string_view>

namespace conch::text {

inline constexpr std::string_view version_line = "螺湾长夜 · 林泉栖居 V4 / standalone";
inline constexpr std::string_view banner = "螺湾长夜 · 林泉栖居 V4 · 免安装版";
inline constexpr std::string_view address_prefix = "游戏地址：";
inline constexpr std::string_view keep_open = "不需要Python、Node.js或下载素材。请保留此窗口，按Ctrl+C停止。";
inline constexpr std::string_view local_only = "服务仅供本机访问。存档保存在浏览器内，换电脑前请在游戏中导出。";
inline constexpr std::string_view reuse_prefix = "游戏已经运行，复用现有服务：";
inline constexpr std::string_view manual_open_prefix = "未能自动打开浏览器，请手动访问：";
inline constexpr std::string_view failure_prefix = "启动失败：";
inline constexpr std::string_view failure_caption = "螺湾长夜 · 启动失败";

inline constexpr std::string_view port_range = "端口必须位于0至65535之间";
// Followed by the port, this middle part, a line feed and the bind failure.
inline constexpr std::string_view port_busy_head = "端口";
inline constexpr std::string_view port_busy_tail =
    "已被占用或无法使用。请先停止原服务，再启动本程序；不会自动换端口影响存档。";
inline constexpr std::string_view deadline_exceeded = "context deadline exceeded";

inline constexpr std::string_view help_port = "本机端口；更换端口会隔离浏览器存档";
inline constexpr std::string_view help_no_browser = "只启动服务，不自动打开浏览器";
inline constexpr std::string_view help_version = "显示版本";

// The browser is sent to the name localhost although the listener is 127.0.0.1.
inline constexpr std::string_view url_head = "http://localhost:";
inline constexpr std::string_view listen_host = "127.0.0.1";

}  // namespace conch::text

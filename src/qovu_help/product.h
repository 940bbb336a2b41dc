#pragma once

#include <array>

// The texts and addresses that are supplied with the product. A link without an address does nothing.

inline constexpr auto product_title = "Velmora 夜总会系统";
inline constexpr auto rights_holder = "Velmora 项目组";
inline constexpr auto copyright_in_chinese = "版权所有 © Velmora 项目组";
inline constexpr auto copyright_in_english = "Copyright © The Velmora authors";
inline constexpr std::array copyright_warning{
    "警告：本计算机程序受著作权法和国际条约保护。",
    "未经授权复制或传播本程序的全部或任何部分，",
    "将依法承担相应的民事或刑事责任。",
};

inline constexpr auto home_page = "";

/// A page of the product's web site.
struct SitePage {
    const char* picture;
    const char* caption;
    const char* address;
};

inline constexpr std::array<SitePage, 8> site_pages{{
    {"link_news", "最新消息", ""},
    {"link_products", "产品介绍", ""},
    {"link_download", "软件下载", ""},
    {"link_support", "技术支持", ""},
    {"link_questions", "常见问题", ""},
    {"link_training", "用户培训", ""},
    {"link_feedback", "意见反馈", ""},
    {"link_contact", "联系我们", ""},
}};

/*
 * Makes a selectable tile labelled with the text found under the topic's id, and keeps what hold()
 * returns for the topic so that topic() can give it out later.
 */
#include "game/features/settings/rules/GameBibleCategoryItemRenderer.h"

#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "proto/Texts.h"

namespace tarrowind {

GameBibleCategoryItemRenderer::GameBibleCategoryItemRenderer(const proto::GameBibleDataTO& topic, double width)
    : SelectableTile(width, HEIGHT, FontHelper::FRONTENAC_BOLD_DESC(), Localization::getText(topic.id)),
      _topic(GameContent::instance().hold(topic))
{
}

} // namespace tarrowind

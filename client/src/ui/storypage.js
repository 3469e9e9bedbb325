// Markup of an illustrated story page (prologue and homecoming alike): the
// picture under its shade, the top line, the chapter, title and text, and
// the row of dots and buttons below.
import { STORY_IMAGE } from '../data/story.js';
import { esc } from './markup.js';

export const storySrc = (image) => `assets/${image}${STORY_IMAGE.version}`;

export function storyImage(page, className = 'story-image') {
  return `<img class="${className}" src="${esc(storySrc(page.image))}" alt="${esc(page.alt || '')}" `
    + `width="${STORY_IMAGE.w}" height="${STORY_IMAGE.h}">`;
}

// count pages, `step` the shown one; dots up to it are marked seen.
export function storyDots(count, step, label) {
  let dots = '';
  for (let i = 0; i < count; i++) {
    dots += `<span class="story-dot${i <= step ? ' seen' : ''}${i === step ? ' current' : ''}"></span>`;
  }
  return `<span class="story-dots" role="img" aria-label="${esc(label)}">${dots}</span>`;
}

// page: { image, alt, chapter, title, text }; nav: markup of dots and buttons.
export function storyPageHTML({ page, top, count, className = '', nav }) {
  return `<div class="story-hero ${esc(className)}">${storyImage(page)}<div class="story-shade" aria-hidden="true"></div>`
    + `<div class="story-top"><span>${esc(top)}</span><span class="story-count">${esc(count)}</span></div>`
    + `<div class="story-copy"><span class="eyebrow story-chapter">${esc(page.chapter)}</span>`
    + `<h2 class="story-title">${esc(page.title)}</h2><p class="story-text">${esc(page.text)}</p>`
    + `<div class="story-nav">${nav}</div></div></div>`;
}

export const pageCount = (step, total) => `0${step + 1} / 0${total}`;
